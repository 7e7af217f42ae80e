#pragma once

// Private to this module: what its files need to call OpenSSL.

#include <memory>
#include <string>
#include <string_view>

namespace common::openssl {

template <typename T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

inline const unsigned char* in(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int length(std::string_view bytes)
{
    return static_cast<int>(bytes.size());
}

} // namespace common::openssl
