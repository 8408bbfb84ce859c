#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <span>

class QLineEdit;
class QLabel;

// One edit field of a cycle dialog with its label and unit: control numbers
// and positions in dialog units.
struct CampoCiclo {
    int control;
    int x;
    int y;
    int controlEtiqueta;
    const char* etiqueta;
    int xEtiqueta;
    int yEtiqueta;
    int controlUnidad;
    const char* unidad;
    int xUnidad;
    int yUnidad;
};

// The template of a cycle dialog; fields in tab order.
struct PlantillaCiclo {
    const char* titulo;
    int ancho;
    int alto;
    int tipoCiclo;  // the picture shown
    int xAceptar;
    int yAceptar;
    int xCancelar;
    int yCancelar;
    std::span<const CampoCiclo> campos;
};

inline constexpr int anchoCampo = 42;
inline constexpr int altoCampo = 12;
inline constexpr int anchoBoton = 50;
inline constexpr int altoBoton = 14;

// Common frame of the four cycle dialogs: the cycle's picture at 7,7 with
// every field, label and unit over it, and "Aceptar" / "Cancelar".
// Controls keep their numbers as object names ("1000"; OK "1", Cancel "2").
class CDialogoCiclo : public QDialog {
    Q_OBJECT

protected:
    CDialogoCiclo(const PlantillaCiclo& plantilla, QWidget* parent);

    // Text of the field at `indice` in the template's order, exactly as typed.
    QString textoCampo(int indice) const;

private:
    QList<QLineEdit*> campos;
};
