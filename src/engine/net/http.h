#pragma once

#include "engine/base/object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse;

/// A request and what to do with its answer. It is not used up by sending, so it can be sent again.
struct HttpRequest : Object {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers; ///< Whole lines: "Name: value".
    std::string body;
    std::function<void(const HttpResponse&)> onResponse;
};

struct HttpResponse {
    HttpRequest& request;
    /// The whole answer arrived, and its status is 2xx.
    bool succeeded = false;
    /// 0 when no answer began to arrive.
    int status = 0;
    /// The answer was larger than the client takes. It was broken off as it came, and is never read.
    bool tooLarge = false;
    std::string body;
};

} // namespace engine
