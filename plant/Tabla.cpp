#include "Tabla.h"

#include "Csv.h"

#include <algorithm>

namespace {

std::string celdaTabulada(std::string texto)
{
    for (char& c : texto) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return texto;
}

template <class Celda>
std::string unir(const Tabla& tabla, char separador, const char* finDeLinea, Celda celda)
{
    std::string texto;
    const auto linea = [&](const std::vector<std::string>& celdas) {
        for (std::size_t i = 0; i < celdas.size(); ++i) {
            if (i > 0) {
                texto += separador;
            }
            texto += celda(celdas[i]);
        }
        texto += finDeLinea;
    };
    linea(tabla.encabezados);
    for (const auto& fila : tabla.filas) {
        linea(fila);
    }
    return texto;
}

}  // namespace

std::string conUnidad(std::string_view nombre, std::string_view unidad)
{
    std::string texto(nombre);
    if (!unidad.empty()) {
        texto += " [";
        texto += unidad;
        texto += "]";
    }
    return texto;
}

std::size_t anchoVisible(std::string_view texto)
{
    return static_cast<std::size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void quitarBlancosFinales(std::string& linea)
{
    while (!linea.empty() && linea.back() == ' ') {
        linea.pop_back();
    }
}

std::string textoTabulado(const Tabla& tabla)
{
    return unir(tabla, '\t', "\n", celdaTabulada);
}

std::string textoCsv(const Tabla& tabla)
{
    return unir(tabla, ',', "\r\n", celdaCsv);
}
