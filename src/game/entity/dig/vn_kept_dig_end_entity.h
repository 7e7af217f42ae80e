#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The end of a finished dig, kept on the device until the server has answered for it. A dig's end that never
/// reached the server (the connection broke and the player gave up, or the game was closed) goes again at the next
/// login, under that login's session; the server takes one end of a run only, so a second cannot double it.
class VnKeptDigEndEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::KeptDigEnd;

    VnKeptDigEndEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    /// "dungeon/end" with the kept body; none when nothing is kept.
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    /// The server has taken the end: it is forgotten.
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// Keeps the body of that account's dig's end, and saves it.
    void keep(int uid, engine::Dictionary body);
    /// Drops what is kept, and saves.
    void forget();
    /// Whether an end of that account's is waiting to be sent.
    bool isKeptFor(int uid) const { return uid > 0 && uid == uid_ && body_.has_value(); }
    bool isEmpty() const { return !body_; }

private:
    int uid_ = 0;
    std::optional<engine::Dictionary> body_;
};

} // namespace velorn
