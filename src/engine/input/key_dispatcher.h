#pragma once

#include <vector>

namespace engine {

class KeyListener {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    ~KeyListener() = default;
};

/// Tells every listener of the device's keys, in the order of registration. Handlers may register and unregister
/// anyone; a listener registered during a press does not hear it.
class KeyDispatcher {
public:
    static KeyDispatcher& instance();

    void add(KeyListener& listener);
    void remove(KeyListener& listener);

    void pressBack() { tellAll(&KeyListener::keyBackClicked); }
    void pressMenu() { tellAll(&KeyListener::keyMenuClicked); }

private:
    bool contains(const KeyListener* listener) const;
    void tellAll(void (KeyListener::*handler)());

    std::vector<KeyListener*> listeners_;
};

} // namespace engine
