#include "Vaporel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Registering needs no screen: without one, the offscreen platform will do.
    bool registro = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argumento(argv[i]);
        registro = registro || argumento == "--register" || argumento == "--unregister";
    }
    if (registro && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication aplicacion(argc, argv);
    CVaporelApp theApp;
    if (!theApp.InitInstance(QApplication::arguments()))
        return theApp.ExitInstance();
    const int resultado = QApplication::exec();
    const int salida = theApp.ExitInstance();
    return resultado != 0 ? resultado : salida;
}
