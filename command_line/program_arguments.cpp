#include "program_arguments.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <span>

namespace tessadrive {

bool givenOnCommandLine(int argc, const char* const* argv,
                        std::initializer_list<std::string_view> names) {
    const std::span arguments(argv, static_cast<std::size_t>(std::max(argc, 0)));
    const auto isOneOfTheNames = [&](const char* argument) {
        return argument != nullptr && std::ranges::find(names, argument) != names.end();
    };
    return !arguments.empty() && std::ranges::any_of(arguments.subspan(1), isOneOfTheNames);
}

std::optional<QString> firstArgumentLeft(std::initializer_list<QStringView> own) {
    // On Windows these come from the wide command line, less what Qt took from argv.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments)
        if (std::ranges::find(own, argument) == own.end())
            return argument;
    return std::nullopt;
}

} // namespace tessadrive
