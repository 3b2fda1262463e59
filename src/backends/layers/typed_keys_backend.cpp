#include "backends/layers/typed_keys_backend.h"

#include <cstdio>

namespace tessal {

std::optional<Key> TypedKeysBackend::pollKey() {
    const std::optional<Key> key = inner_.pollKey();
    if (!key) {
        ++emptyPolls_;
        return key;
    }
    tell(*key);
    return key;
}

Key TypedKeysBackend::waitKey() {
    const Key key = inner_.waitKey();
    tell(key);
    return key;
}

void TypedKeysBackend::tell(Key key) {
    // The polls that found nothing come first, else a poll would take the
    // key in the replay; a wait for a key passes over what is left of them.
    while (emptyPolls_ > 0) {
        const std::uint64_t polls = emptyPolls_ < longestWait ? emptyPolls_ : longestWait;
        char wait[32] = {};
        const int length =
            std::snprintf(wait, sizeof wait, "<wait %llu>", static_cast<unsigned long long>(polls));
        listener_.keysTyped(wait, static_cast<std::size_t>(length));
        emptyPolls_ -= polls;
    }
    const KeyText text = keyScriptText(key);
    if (text.length > 0) {
        listener_.keysTyped(text.text, text.length);
    }
}

}  // namespace tessal
