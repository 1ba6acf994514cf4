#include "qt_options.h"

#include <algorithm>
#include <array>

namespace tessadrive {

namespace {

constexpr std::array qtOptionsWithValue{"-platform",
                                        "-platformpluginpath",
                                        "-platformtheme",
                                        "-plugin",
                                        "-qwindowgeometry",
                                        "-geometry",
                                        "-qwindowtitle",
                                        "-title",
                                        "-qwindowicon",
                                        "-icon",
                                        "-session",
                                        "-display",
                                        "-name",
                                        "-style",
                                        "-stylesheet"};
constexpr std::array qtOptionsWithJoinedValue{"-style=", "-stylesheet=", "-qmljsdebugger="};
constexpr std::array qtFlags{"-reverse", "-widgetcount", "-nograb",
                             "-dograb",  "-sync",        "-testability"};

bool isOneOf(const QString& option, const auto& names) {
    return std::ranges::any_of(names,
                               [&](const char* name) { return option == QLatin1String(name); });
}

bool startsWithOneOf(const QString& option, const auto& prefixes) {
    return std::ranges::any_of(
        prefixes, [&](const char* prefix) { return option.startsWith(QLatin1String(prefix)); });
}

} // namespace

qsizetype qtOptionLength(const QStringList& arguments, qsizetype at) {
    const QString& argument = arguments.at(at);
    const QString option = argument.startsWith(u"--") ? argument.mid(1) : argument;
    if (isOneOf(option, qtOptionsWithValue))
        return std::min<qsizetype>(2, arguments.size() - at);
    if (isOneOf(option, qtFlags) || startsWithOneOf(option, qtOptionsWithJoinedValue))
        return 1;
    return 0;
}

} // namespace tessadrive
