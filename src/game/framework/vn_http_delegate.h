#pragma once

#include "game/entity/vn_entity_id.h"
#include "game/net/vn_api.h"
#include "game/tools/lifetime.h"

namespace velorn {

/// Hears how its requests ended. It may be destroyed with requests in flight; their answers then reach nobody.
class VnHttpDelegate {
public:
    enum class ConnectState { NeverSent, InFlight, Answered };

    /// The last successful answer.
    struct Result {
        VnAPI api = VnAPI::None;
        VnEntityId entityId{-1};
        int code = 0;
    };

    virtual ~VnHttpDelegate();

    /// The request succeeded, and the entity that the answer names has applied it.
    virtual void cbNetwork(int code, VnEntityId id, VnAPI api) = 0;
    /// The server refused the request. Maintenance, and answers that never came or cannot be read, are not reported.
    virtual void cbNetworkError(int /*code*/, VnEntityId /*id*/, VnAPI /*api*/) {}

    ConnectState connectState() const { return connectState_; }
    const Result& result() const { return result_; }
    const Lifetime& lifetime() const { return lifetime_; }

private:
    friend class VnSceneManager;

    int inFlightCount_ = 0;
    ConnectState connectState_ = ConnectState::NeverSent;
    Result result_;
    Lifetime lifetime_;
};

} // namespace velorn
