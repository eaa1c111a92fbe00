#pragma once
// The validator of the dialogs' one-line boxes: a pasted line break is
// taken as a space, and in boxes that refuse it a ";" (typed or pasted) is
// refused, leaving the box as it was. The presenters apply the same rule
// (OneLineText), so their texts never depend on the widget.

#include <QValidator>

namespace roz {

class OneLineValidator : public QValidator {
  public:
    OneLineValidator(QObject* parent, bool refuseSemicolons)
        : QValidator(parent), refuseSemicolons_(refuseSemicolons) {}
    State validate(QString& input, int& position) const override;

  private:
    bool refuseSemicolons_;
};

}  // namespace roz
