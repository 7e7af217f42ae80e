#pragma once

#include "engine/net/http.h"
#include "game/framework/vn_http_delegate.h"

namespace velorn {

/// A request to the game server, with the API and the entity that it belongs to and the delegate that waits for it.
class VnHttpRequest : public engine::HttpRequest {
public:
    VnAPI getAPI() const { return api_; }
    void setAPI(VnAPI api) { api_ = api; }
    VnEntityId getEntityId() const { return entityId_; }
    void setEntityId(VnEntityId id) { entityId_ = id; }

    /// None once the delegate is gone: a request can outlive the scene that sent it.
    VnHttpDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(VnHttpDelegate* delegate) { delegate_ = delegate; }

private:
    VnAPI api_ = VnAPI::None;
    VnEntityId entityId_ = VnEntityId::Default;
    Weak<VnHttpDelegate> delegate_;
};

} // namespace velorn
