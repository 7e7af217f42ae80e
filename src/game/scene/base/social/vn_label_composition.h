#pragma once

#include "engine/base/object.h"
#include "engine/gui/widget.h"

#include <string>
#include <vector>

namespace velorn {

/// Shows a label's texts in turn, one every two seconds, for as long as it lives.
class VnLabelComposition : public engine::Object {
public:
    static constexpr float kInterval = 2;

    /// Starts on the first text, which the label is given at once.
    static engine::Ref<VnLabelComposition> create(engine::gui::Widget* label, std::vector<std::string> texts);

    VnLabelComposition(engine::gui::Widget* label, std::vector<std::string> texts);
    ~VnLabelComposition() override;

    /// The next text, after the last the first.
    void update(float seconds);
    std::size_t index() const { return index_; }

private:
    engine::Ref<engine::gui::Widget> label_;
    std::vector<std::string> texts_;
    std::size_t index_ = 0;
};

} // namespace velorn
