#pragma once

#include "engine/base/geometry.h"
#include "engine/render/image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host::web {

/// An HTML document, laid out once for a view. Its points are pixels from its top left, with y downwards.
class Page {
public:
    /// The content of a stylesheet or picture; none when it is not there, or not yet.
    using Source = std::function<const std::string*(const std::string& address)>;

    struct Link {
        /// As the page writes it.
        std::string reference;
        std::string text;
        /// The whole of a link that is a box, or each word of one that runs in the text.
        std::vector<engine::Rect> places;
    };

    Page(const std::string& html, std::string address, Source source, engine::Size view);
    ~Page();

    int height() const;
    /// What the page's references count from.
    const std::string& baseAddress() const;
    /// What can be read, with a line to each block.
    std::string text() const;
    const std::vector<Link>& links() const { return links_; }
    /// None when there is none.
    const Link* linkAt(engine::Point point) const;

    engine::Image paint(int top, int height) const;

private:
    struct Document;

    std::unique_ptr<Document> document_;
    std::vector<Link> links_;
};

} // namespace host::web
