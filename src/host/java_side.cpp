#include "host/java_side.h"

#include "engine/render/graphics.h"
#include "host/java/crypt.h"
#include "host/java/memory_used.h"

namespace host {

JavaSide::JavaSide(const HostOptions& options)
    : activity_(classes_), device_(classes_, options), webView_(classes_, device_), editor_(classes_),
      store_(classes_, options)
{
    defineCrypt(classes_);
    defineMemoryUsed(classes_);
}

void JavaSide::update(float seconds)
{
    activity_.update();
    webView_.update(seconds);
    editor_.update(seconds);
    store_.update(seconds);
}

void JavaSide::draw()
{
    webView_.draw();
    editor_.draw();
    store_.draw();
    engine::Graphics::instance().flush();
}

bool JavaSide::handle(const InputEvent& event)
{
    return store_.handle(event) || editor_.handle(event) || webView_.handle(event);
}

} // namespace host
