#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

// A menu resource: a popup with its items, a command or a separator.
struct ElementoMenu {
    QString texto;  // "&" before the mnemonic, "\t" before the shortcut text; empty for a separator
    int id = 0;     // command number; 0 for a popup or a separator
    std::vector<ElementoMenu> elementos;  // the items of a popup

    bool esSeparador() const { return texto.isEmpty(); }
    bool esPopup() const { return !elementos.empty(); }
};

// Menu 128: the main window's menu bar while no document is open.
std::vector<ElementoMenu> menuSinDocumento();
// Menu 130: the menu bar while a document window is open.
std::vector<ElementoMenu> menuDocumento();
// Menu 119: the view's context menu, one popup "Editar".
ElementoMenu menuContextualEditar();

// The text of `id` in the menus, without mnemonic and shortcut ("Guardar &como..." gives
// "Guardar como..."); empty for a command that has no menu item.
QString textoMenuComando(int id);

struct Acelerador {
    QKeySequence tecla;
    int id;
};

// Accelerator table 128, in force whatever menu is shown.
const std::vector<Acelerador>& aceleradores();

class QMenu;

// Fills `menu` with the items of `popup`, submenus included; each command
// item is an action whose data() is its command number.
void llenarMenu(QMenu* menu, const ElementoMenu& popup);
