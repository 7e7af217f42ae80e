#pragma once

#include "game/ui/vn_command.h"

namespace velorn {

/// The whole contract between a dialog and the screen that opened it. A dialog overlay runs a command only while it is
/// registered there, so a late press finds nothing to call. Screens get theirs from VnSceneLayer::makeCommand().
class VnDialogCommand : public VnCommand {
public:
    static VnDialogCommand* create(engine::Object* listener = nullptr, std::function<void()> onOk = {},
                                   std::function<void()> onNg = {});

    void execOK() override { run(okHandler, this); }
    void execNG() override { run(ngHandler, this); }
    virtual void execSelect(engine::Object* chosen) { run(selectHandler, chosen); }

private:
    void run(const Handler& handler, engine::Object* sender);
};

} // namespace velorn
