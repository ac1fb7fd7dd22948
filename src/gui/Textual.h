#pragma once

#include <string>

namespace gui {

/// A widget with a text: a label, a button or a field.
class Textual {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string text) = 0;

protected:
    ~Textual() = default;
};

} // namespace gui
