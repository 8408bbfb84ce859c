#include "Csv.h"

std::string celdaCsv(std::string_view texto)
{
    if (texto.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(texto);
    }
    std::string citado = "\"";
    for (char c : texto) {
        citado += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return citado + "\"";
}
