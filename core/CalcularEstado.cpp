#include "CalcularEstado.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "FuncionesPropiedad.h"
#include "PasoNewton.h"
#include "Region1.h"
#include "Region2.h"
#include "Saturacion.h"

namespace {

constexpr double presionInicial = 30.0;
constexpr double temperaturaInicial = 400.0;
constexpr double volumenInicial = 0.01;

constexpr double presionMaxima = 100.0;
constexpr double presionMaximaRegion5 = 50.0;
constexpr double temperaturaMinima = 273.15;
constexpr double temperaturaMaxima = 2273.15;
constexpr double temperaturaRegion5 = 1073.15;
constexpr double temperaturaCritica = 647.096;
constexpr double presionCritica = 22.064;
constexpr double temperaturaRegion3 = 623.15;
constexpr double presionMinima = 0.000611153;
constexpr double densidadMinima = 1e-11;
constexpr double densidadMaxima = 762.0;
constexpr double desplazamientoSaturacion = 0.1;
constexpr double tolerancia = 1e-8;
constexpr int limiteIteraciones = 100;

double presionB23(double temperatura) {
    return 348.05185628969 - 1.1671859879975 * temperatura + 0.0010192970039326 * temperatura * temperatura;
}

// The error is measured before the step; a step that leaves the finite numbers (a singular system,
// as with two data of one kind that already agree) has not converged even when that error is 0.
bool convergido(const PuntoIteracion& punto) {
    return punto.error < tolerancia && std::isfinite(punto.primeraVariable) && std::isfinite(punto.temperatura);
}

bool esPresionOTemperatura(Propiedad tipo) { return tipo == Presion || tipo == Temperatura; }

// Saturated liquid and vapour at one point of the saturation line, with their derivative records.
struct Saturados {
    ArgumentosResiduo registrosLiquido;
    ArgumentosResiduo registrosVapor;
    EstadoTermodinamico liquido;
    EstadoTermodinamico vapor;
};

Saturados saturados(double presion, double temperatura) {
    const RutinasRegion region1 = rutinasRegion(1);
    const RutinasRegion region2 = rutinasRegion(2);
    Saturados s{region1.derivadas(presion, temperatura), region2.derivadas(presion, temperatura), {}, {}};
    s.liquido = region1.propiedades(s.registrosLiquido);
    s.vapor = region2.propiedades(s.registrosVapor);
    return s;
}

// The nine property fields weighted by the quality; `calidad` and `estado` mark the mixture.
EstadoTermodinamico mezcla(const EstadoTermodinamico& liquido, const EstadoTermodinamico& vapor, double x) {
    const auto media = [x](double l, double v) { return (1.0 - x) * l + x * v; };
    EstadoTermodinamico m{};
    m.presion = media(liquido.presion, vapor.presion);
    m.temperatura = media(liquido.temperatura, vapor.temperatura);
    m.energiaInterna = media(liquido.energiaInterna, vapor.energiaInterna);
    m.volumenEspecifico = media(liquido.volumenEspecifico, vapor.volumenEspecifico);
    m.entalpia = media(liquido.entalpia, vapor.entalpia);
    m.entropia = media(liquido.entropia, vapor.entropia);
    m.cv = media(liquido.cv, vapor.cv);
    m.cp = media(liquido.cp, vapor.cp);
    m.velocidadSonido = media(liquido.velocidadSonido, vapor.velocidadSonido);
    m.calidad = x;
    m.estado = 4;
    return m;
}

// Temperature search of the quality path, one value of F per repetition. Newton steps along the
// saturation line while each halves |F|; F need not be monotonic in T (the vapour's u and h have a
// maximum, a mixture's s a minimum), so otherwise it probes the computing range, ends first and then
// ever finer halves, until F has changed sign; inside such a bracket it takes Newton steps that stay
// in it and halve |F|, else bisects.
class BusquedaTemperatura {
public:
    double siguiente(double T, double F, double pendiente) {
        (F < 0.0 ? negativa_ : positiva_) = T;
        const bool progreso = std::abs(F) <= 0.5 * anterior_;
        anterior_ = std::abs(F);
        const double newton = T - F / pendiente;
        if (!std::isnan(negativa_) && !std::isnan(positiva_)) {
            const double a = std::min(negativa_, positiva_);
            const double b = std::max(negativa_, positiva_);
            return progreso && newton > a && newton < b ? newton : 0.5 * (a + b);
        }
        if (progreso && newton >= temperaturaMinima && newton <= temperaturaRegion3) {
            return newton;
        }
        return sonda(sondas_++);
    }

private:
    // 273.15 K, 623.15 K, then the midpoints of ever finer halves of the range between them.
    static double sonda(int indice) {
        if (indice == 0) {
            return temperaturaMinima;
        }
        if (indice == 1) {
            return temperaturaRegion3;
        }
        double fraccion = 0.0;
        double peso = 0.5;
        for (unsigned k = static_cast<unsigned>(indice - 1); k != 0; k >>= 1, peso *= 0.5) {
            fraccion += (k & 1u) * peso;
        }
        return temperaturaMinima + (temperaturaRegion3 - temperaturaMinima) * fraccion;
    }

    double negativa_ = std::numeric_limits<double>::quiet_NaN();
    double positiva_ = std::numeric_limits<double>::quiet_NaN();
    double anterior_ = std::numeric_limits<double>::infinity();
    int sondas_ = 0;
};

EstadoTermodinamico caminoCalidad(DatoPropiedad dato1, DatoPropiedad dato2, double temperatura,
                                  EstadoTermodinamico resultado) {
    const EstadoTermodinamico rechazo = resultado;
    double T = temperatura;
    for (const DatoPropiedad& dato : {dato1, dato2}) {
        if (dato.tipo == Temperatura) {
            if (dato.valor > temperaturaCritica) {
                return rechazo;
            }
            T = dato.valor;
        }
    }
    for (const DatoPropiedad& dato : {dato1, dato2}) {
        if (dato.tipo == Presion) {
            if (dato.valor > presionCritica) {
                return rechazo;
            }
            T = temperaturaSaturacion(dato.valor);
        }
    }
    double X = dato2.tipo == Calidad ? dato2.valor : dato1.valor;
    const DatoPropiedad otro = dato1.tipo == Calidad ? dato2 : dato1;
    BusquedaTemperatura busqueda;

    for (int contador = 1;; ++contador) {
        if (T > temperaturaCritica) {
            T = temperaturaRegion3;
        } else if (T < temperaturaMinima) {
            T = temperaturaMinima;
        }
        X = std::clamp(X, 0.0, 1.0);
        if (T <= temperaturaRegion3) {
            Saturados s = saturados(presionSaturacion(T), T);
            s.liquido.calidad = X;
            s.vapor.calidad = X;
            resultado = s.liquido;
            if (esPresionOTemperatura(otro.tipo)) {
                return mezcla(s.liquido, s.vapor, X);
            }
            const double F =
                (1.0 - X) * valorPropiedad(s.liquido, otro.tipo) + X * valorPropiedad(s.vapor, otro.tipo) - otro.valor;
            if (std::abs(F) < tolerancia) {
                return mezcla(s.liquido, s.vapor, X);
            }
            T = busqueda.siguiente(
                T, F, derivadaLineaSaturacion(otro.tipo, X, s.registrosLiquido, s.liquido, s.registrosVapor, s.vapor));
        }
        if (contador >= limiteIteraciones) {
            resultado.estado = 0;
            return resultado;
        }
    }
}

} // namespace

EstadoTermodinamico CalcularEstado(DatoPropiedad dato1, DatoPropiedad dato2) {
    EstadoTermodinamico resultado{};
    resultado.volumenEspecifico = volumenInicial;
    double P = presionInicial;
    double T = temperaturaInicial;

    // A kind outside 0..9 (the calculator's -1 for an empty list) names no property: refuse it at once.
    const auto conocido = [](Propiedad tipo) { return tipo >= Temperatura && tipo <= VelocidadSonido; };
    if (!conocido(dato1.tipo) || !conocido(dato2.tipo)) {
        resultado.estado = -1;
        return resultado;
    }
    for (const DatoPropiedad& dato : {dato1, dato2}) {
        if (dato.tipo == Temperatura) {
            T = dato.valor;
        } else if (dato.tipo == Presion) {
            P = dato.valor;
        } else if (dato.tipo == VolumenEspecifico) {
            resultado.volumenEspecifico = dato.valor;
        }
    }

    // Outside the range of the equations, even with P and T left at their start values.
    if (P < 0.0 || P > presionMaxima || (P > presionMaximaRegion5 && T > temperaturaRegion5) ||
        T > temperaturaMaxima || T < temperaturaMinima) {
        resultado.estado = -1;
        return resultado;
    }

    // A quality puts the state on the saturation line whatever the other datum is.
    if (dato1.tipo == Calidad || dato2.tipo == Calidad) {
        return caminoCalidad(dato1, dato2, T, resultado);
    }

    // A pressure or a temperature with another property may name a wet state: test that before iterating.
    enum class Prueba { Ninguna, Presion, Temperatura };
    Prueba prueba = Prueba::Ninguna;
    double valorPrueba = 0.0;
    DatoPropiedad otro = dato2;
    if (dato1.tipo == Presion && dato2.tipo != Temperatura) {
        if (dato1.valor <= presionCritica) {
            prueba = Prueba::Presion;
            valorPrueba = dato1.valor;
        }
    } else if (dato1.tipo == Temperatura && dato2.tipo != Presion) {
        if (dato1.valor <= temperaturaCritica) {
            prueba = Prueba::Temperatura;
            valorPrueba = dato1.valor;
        }
    } else if (!esPresionOTemperatura(dato1.tipo) && dato2.tipo == Presion) {
        if (dato2.valor <= presionCritica) {
            prueba = Prueba::Presion;
            valorPrueba = dato2.valor;
            otro = dato1;
        }
    } else if (!esPresionOTemperatura(dato1.tipo) && dato2.tipo == Temperatura) {
        if (dato2.valor <= temperaturaCritica) {
            prueba = Prueba::Temperatura;
            valorPrueba = dato2.valor;
            otro = dato1;
        }
    }
    if (prueba != Prueba::Ninguna) {
        double presionLinea = 0.0;
        double temperaturaLinea = 0.0;
        if (prueba == Prueba::Presion) {
            presionLinea = valorPrueba;
            temperaturaLinea = temperaturaSaturacion(valorPrueba);
        } else {
            temperaturaLinea = valorPrueba;
            presionLinea = presionSaturacion(valorPrueba);
        }
        P = presionLinea;
        T = temperaturaLinea;
        const Saturados s = saturados(P, T);
        resultado = s.liquido;
        const double liquido = valorPropiedad(s.liquido, otro.tipo);
        const double x = (otro.valor - liquido) / (valorPropiedad(s.vapor, otro.tipo) - liquido);
        if (x >= 0.0 && x <= 1.0) {
            return mezcla(s.liquido, s.vapor, x);
        }
        // Outside the mixture (a quotient that is not a number counts as above 1): start one offset
        // off the line, to the same side in pressure as in temperature.
        const double desplazamiento = x < 0.0 ? -desplazamientoSaturacion : desplazamientoSaturacion;
        if (prueba == Prueba::Presion) {
            T = temperaturaLinea + desplazamiento;
        } else {
            P = presionLinea + desplazamiento;
        }
    }

    const double temperaturaB23 = 572.54459862746 + std::sqrt(84451.49930689095);
    const FuncionesPropiedad funciones1[] = {
        seleccionarFuncionesPropiedad(dato1.tipo, 1), seleccionarFuncionesPropiedad(dato1.tipo, 2),
        seleccionarFuncionesPropiedad(dato1.tipo, 3), seleccionarFuncionesPropiedad(dato1.tipo, 5)};
    const FuncionesPropiedad funciones2[] = {
        seleccionarFuncionesPropiedad(dato2.tipo, 1), seleccionarFuncionesPropiedad(dato2.tipo, 2),
        seleccionarFuncionesPropiedad(dato2.tipo, 3), seleccionarFuncionesPropiedad(dato2.tipo, 5)};
    const auto indice = [](int region) { return region == 5 ? 3 : region - 1; };

    for (int contador = 1;; ++contador) {
        if (T <= temperaturaMinima) {
            T = temperaturaMinima;
        } else if (T >= temperaturaMaxima) {
            T = temperaturaMaxima;
        }
        if (P >= presionMaxima) {
            P = presionMaxima;
        } else if (P <= presionMinima) {
            P = presionMinima;
        }
        if (P > presionMaximaRegion5 && T >= temperaturaRegion5) {
            P = presionMaximaRegion5;
        }

        int region = 0;
        if (T <= temperaturaRegion3) {
            region = P >= presionSaturacion(T) ? 1 : 2;
        } else if (T > temperaturaRegion3 && T <= temperaturaB23 && P <= presionB23(T)) {
            region = 2;
        } else if (T >= temperaturaB23 && T <= temperaturaRegion5) {
            region = 2;
        } else if (T >= temperaturaRegion5 && P <= presionMaximaRegion5) {
            region = 5;
        } else if (T >= temperaturaRegion3 && T <= temperaturaB23 && P >= presionB23(T)) {
            region = 3;
        }

        if (region == 1 || region == 2 || region == 5) {
            const RutinasRegion rutinas = rutinasRegion(region);
            const PuntoIteracion punto = pasoNewton(rutinas, funciones1[indice(region)], funciones2[indice(region)],
                                                    {P, T, dato1, dato2, 0.0});
            P = punto.primeraVariable;
            T = punto.temperatura;
            if (convergido(punto)) {
                EstadoTermodinamico final = rutinas.propiedades(rutinas.derivadas(P, T));
                final.estado = region;
                return final;
            }
            if (region == 1) {
                resultado = rutinas.propiedades(rutinas.derivadas(P, T));
            }
        } else if (region == 3) {
            double densidad = 1.0 / resultado.volumenEspecifico;
            if (densidad >= densidadMaxima) {
                densidad = densidadMaxima;
            } else if (densidad <= densidadMinima) {
                densidad = densidadMinima;
            }
            const RutinasRegion rutinas = rutinasRegion(3);
            const PuntoIteracion punto =
                pasoNewton(rutinas, funciones1[2], funciones2[2], {densidad, T, dato1, dato2, 0.0});
            T = punto.temperatura;
            resultado = rutinas.propiedades(rutinas.derivadas(punto.primeraVariable, T));
            if (dato2.tipo == Presion) {
                P = dato2.valor;
            } else if (dato1.tipo == Presion) {
                P = dato1.valor;
            } else {
                P = resultado.presion;
            }
            // A given volume fixes the density at once, so a vapour state given by (T, v) would
            // "converge" here on the first step; a state below the B23 pressure is not region 3,
            // and the next iteration, from its pressure, takes it to region 2.
            if (convergido(punto) && resultado.presion >= presionB23(T)) {
                resultado.estado = 3;
                return resultado;
            }
        }

        if (contador >= limiteIteraciones) {
            resultado.estado = -1;
            return resultado;
        }
    }
}
