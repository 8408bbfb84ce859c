#pragma once

#include <string>
#include <string_view>

// One CSV cell (RFC 4180): as it is, or quoted with its quotes doubled where
// it holds a comma, a quote, a carriage return or a line feed.
std::string celdaCsv(std::string_view texto);
