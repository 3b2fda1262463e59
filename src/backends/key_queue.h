// The keys typed ahead, oldest first, as the PC keyboard buffer kept them:
// sixteen of them, and a full queue refuses the new key (the backend beeps)
// rather than overwrite an old one.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/key.h"

namespace tessal {

class KeyQueue {
public:
    static constexpr std::size_t length = 16;

    // False when the queue is full and the key was not taken.
    bool push(Key key) {
        if (count_ == keys_.size()) {
            return false;
        }
        keys_[(first_ + count_) % keys_.size()] = key;
        ++count_;
        return true;
    }

    std::optional<Key> take() {
        if (count_ == 0) {
            return std::nullopt;
        }
        const Key key = keys_[first_];
        first_ = (first_ + 1) % keys_.size();
        --count_;
        return key;
    }

private:
    std::array<Key, length> keys_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace tessal
