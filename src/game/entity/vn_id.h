#pragma once

#include <string>
#include <utility>

namespace velorn {

/// The server's id of one thing that the player owns: a unit, an item, a mail. Empty stands for none.
struct VnID {
    VnID() = default;
    VnID(std::string text) : id(std::move(text)) {}
    VnID(const char* text) : id(text) {}
    explicit VnID(int number) : id(std::to_string(number)) {}

    VnID& operator=(int number)
    {
        id = std::to_string(number);
        return *this;
    }

    bool empty() const { return id.empty(); }
    void clear() { id.clear(); }
    bool operator==(const VnID& other) const = default;

    std::string id;
};

} // namespace velorn
