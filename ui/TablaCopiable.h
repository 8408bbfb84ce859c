#pragma once

#include "Tabla.h"

#include <QTableWidget>

#include <functional>
#include <vector>

class QAbstractItemView;

// Ctrl+C in `vista` runs `copiar`: the view would copy only its current cell,
// and the window's accelerator would take the keys first.
void alCopiar(QAbstractItemView* vista, std::function<void()> copiar);

// The rows and columns that hold a cell of `elegidas`, in the table's order,
// with their headings: what a selection copies.
Tabla parteElegida(const Tabla& tabla, const QModelIndexList& elegidas);

// A read-only table filled from a plant table. Ctrl+C, and "Copiar tabla" in
// its context menu, put the whole table with its headings on the clipboard
// as tab-separated text: this table's copy wins over the window's.
class CTablaCopiable : public QTableWidget {
    Q_OBJECT

public:
    explicit CTablaCopiable(QWidget* parent = nullptr);

    // Columns listed in `izquierda` are aligned left, the others (numbers)
    // right. Column `elastica` takes the width left over, or gives it up with
    // its texts cut short (whole in their tool tips); the others fit their texts.
    void asignarTabla(const Tabla& tabla, const std::vector<int>& izquierda, int elastica);
    // What was given to asignarTabla.
    const Tabla& tabla() const;

    void copiar() const;

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    Tabla contenido;
};
