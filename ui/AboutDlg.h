#pragma once

#include <QDialog>

// "Acerca de Vaporel": the icon, the version line, a second line and "Aceptar".
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
