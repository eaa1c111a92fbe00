#include "one_line_validator.h"

namespace roz {

QValidator::State OneLineValidator::validate(QString& input, int& position) const {
    if (refuseSemicolons_ && input.contains(QLatin1Char(';')))
        return Invalid;
    // "\r\n" is one line break: one space, and the cursor moves back by one
    // where the pair stood before it.
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] == QLatin1Char('\r') && i + 1 < input.size() && input[i + 1] == QLatin1Char('\n')) {
            input.remove(i + 1, 1);
            if (position > i + 1)
                --position;
        }
        if (input[i] == QLatin1Char('\r') || input[i] == QLatin1Char('\n'))
            input[i] = QLatin1Char(' ');
    }
    return Acceptable;
}

}  // namespace roz
