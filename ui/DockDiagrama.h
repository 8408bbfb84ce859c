#pragma once

#include "DiagramaCiclo.h"
#include "PanelDocumento.h"

class VistaGrafico;

// "Diagrama T-s" or "Diagrama h-s": the cycle of the active document, its
// picked point ringed; a click on a numbered marker picks that point. Out of
// sight (closed, or behind another dock's tab) it draws nothing until it shows.
class CDockDiagrama : public CPanelDocumento {
    Q_OBJECT

public:
    CDockDiagrama(EjesDiagrama ejes, QWidget* parent = nullptr);

    VistaGrafico* vista() const;

protected:
    void actualizar() override;
    // The diagrams do not use the dead state: redrawing would only lose the zoom.
    void estadoMuertoCambiado() override;
    void puntoSeleccionado(int numero) override;

private:
    VistaGrafico* vistaGrafico;
    bool pendiente = false;  // the plant changed while the dock was out of sight
};
