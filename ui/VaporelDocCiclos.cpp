// The cycle commands and "Mostrar Resultados" of the document.

#include "VaporelDoc.h"

#include "Ciclos.h"
#include "DialogoCicloRecalentamiento.h"
#include "DialogoCicloSimple.h"
#include "DialogoRegenerativoAbierto.h"
#include "DialogoRegenerativoCerrado.h"
#include "DialogoResultados.h"
#include "Reporte.h"
#include "TextoResultados.h"

#include <QMessageBox>

namespace {

std::string texto(const QString& campo)
{
    return campo.toStdString();
}

// Tells the user why nothing was computed; answers whether the plant changed.
bool informar(ResultadoCiclo resultado, QWidget* padre)
{
    switch (resultado) {
    case ResultadoCiclo::Calculado:
        return true;
    case ResultadoCiclo::CasillasVacias:
        QMessageBox::warning(padre, QStringLiteral("Vaporel"), QString::fromUtf8(mensajeCasillasVacias),
                             QMessageBox::Ok);
        return false;
    case ResultadoCiclo::FueraDeRango:
        QMessageBox::warning(padre, QStringLiteral("Vaporel"), QString::fromUtf8(mensajeFueraDeRango),
                             QMessageBox::Ok);
        return false;
    }
    return false;
}

} // namespace

void CVaporelDoc::OnCicloSimple()
{
    CDialogoCicloSimple dialogo(ventanaPadre());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const DatosCicloSimple datos{texto(dialogo.presionCaldera), texto(dialogo.temperaturaCaldera),
                                 texto(dialogo.presionCondensador), texto(dialogo.eficienciaTurbina),
                                 texto(dialogo.eficienciaBomba)};
    if (!informar(calcularCicloSimple(datos, planta), ventanaPadre()))
        return;
    // A folder that cannot be written loses only the report, not the cycle.
    escribirReporte(planta, nombreReporte);
    actualizarVistas();
}

void CVaporelDoc::OnCicloRecalentamiento()
{
    CDialogoCicloRecalentamiento dialogo(ventanaPadre());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const DatosCicloRecalentamiento datos{
        texto(dialogo.presionCaldera),        texto(dialogo.temperaturaCaldera),
        texto(dialogo.presionRecalentamiento), texto(dialogo.temperaturaRecalentamiento),
        texto(dialogo.eficienciaBomba),       texto(dialogo.eficienciaTurbinaAlta),
        texto(dialogo.eficienciaTurbinaBaja), texto(dialogo.presionCondensador)};
    if (informar(calcularCicloRecalentamiento(datos, planta), ventanaPadre()))
        actualizarVistas();
}

void CVaporelDoc::OnRegenerativoAbierto()
{
    CDialogoRegenerativoAbierto dialogo(ventanaPadre());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const DatosRegenerativoAbierto datos{texto(dialogo.presionCaldera),    texto(dialogo.temperaturaCaldera),
                                         texto(dialogo.presionDerivacion), texto(dialogo.presionCondensador),
                                         texto(dialogo.eficienciaTurbina), texto(dialogo.eficienciaBomba1),
                                         texto(dialogo.eficienciaBomba2)};
    if (informar(calcularRegenerativoAbierto(datos, planta), ventanaPadre()))
        actualizarVistas();
}

void CVaporelDoc::OnRegenerativoCerrado()
{
    CDialogoRegenerativoCerrado dialogo(ventanaPadre());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const DatosRegenerativoCerrado datos{texto(dialogo.presionCaldera),    texto(dialogo.temperaturaCaldera),
                                         texto(dialogo.presionDerivacion), texto(dialogo.presionCondensador),
                                         texto(dialogo.eficienciaTurbina), texto(dialogo.eficienciaBomba1),
                                         texto(dialogo.eficienciaBomba2)};
    if (informar(calcularRegenerativoCerrado(datos, planta), ventanaPadre()))
        actualizarVistas();
}

void CVaporelDoc::OnMostrarResultados()
{
    CDialogoResultadosCicloSimple dialogo(ventanaPadre());
    dialogo.textoResultados = QString::fromStdString(componerTextoResultados(planta));
    dialogo.exec();
}
