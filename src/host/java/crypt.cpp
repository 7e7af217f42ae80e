#include "host/java/crypt.h"

#include "common/cipher.h"
#include "common/encoding.h"
#include "game/platform/java_classes.h"
#include "host/java/java_classes.h"

namespace host {

void defineCrypt(JavaClasses& classes)
{
    using velorn::java_class::kCrypt;
    using Text = const std::string&;

    classes.define(kCrypt, "encrypt", [](Text key, Text text) { return common::encrypt(key, text); });
    classes.define(kCrypt, "decrypt", [](Text key, Text text) { return common::decrypt(key, text); });
    classes.define(kCrypt, "encodeBase64", [](Text text) { return common::encodeBase64(text); });
    classes.define(kCrypt, "decodeBase64", [](Text text) { return common::decodeBase64(text).value_or(""); });
}

} // namespace host
