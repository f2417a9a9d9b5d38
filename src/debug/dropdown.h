#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace mire {

/// A button that shows one of several options and, when pressed, lists them all below itself.
class Dropdown : public Behaviour {
public:
    std::vector<std::string> options;
    /// Called after each choice.
    Action onValueChanged;

    explicit Dropdown(std::vector<std::string> choices) : options(std::move(choices)) {}

    const std::string& selected() const { return options.at(value_); }
    void choose(std::size_t index);

    void awake() override;

private:
    std::size_t value_ = 0;
};

}  // namespace mire
