#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tessadrive {

// Whether one of main()'s arguments after the program is one of `names`. For the programs' own
// options, read before any application object exists so that their answers need no display; Qt
// has no option of their names. On Windows main() gets the system's code page, which holds them.
bool givenOnCommandLine(int argc, const char* const* argv,
                        std::initializer_list<std::string_view> names);

// The first argument after the program that the application object left, once it has taken Qt's
// own options with their values as the platform in use knows them, and that is none of `own`;
// nothing when there is none. Needs the application object.
std::optional<QString> firstArgumentLeft(std::initializer_list<QStringView> own = {});

} // namespace tessadrive
