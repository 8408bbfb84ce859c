#include "Teclado.h"

#include <QGuiApplication>

#ifdef VAPOREL_X11
#include <X11/XKBlib.h>
#endif

EstadoBloqueos estadoBloqueos()
{
    EstadoBloqueos estado;
#ifdef VAPOREL_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pantalla = x11 ? x11->display() : nullptr;
    if (!pantalla)
        return estado;
    // Indicators are looked up by name: their bit positions differ between keyboard maps.
    const auto encendido = [pantalla](const char* nombre) {
        const Atom atomo = XInternAtom(pantalla, nombre, True);
        Bool activo = False;
        return atomo != None && XkbGetNamedIndicator(pantalla, atomo, nullptr, &activo, nullptr, nullptr)
               && activo;
    };
    estado.conocido = true;
    estado.mayusculas = encendido("Caps Lock");
    estado.numerico = encendido("Num Lock");
    estado.desplazamiento = encendido("Scroll Lock");
#endif
    return estado;
}
