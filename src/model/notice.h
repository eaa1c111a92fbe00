#pragma once
// The notice kit: what a notice names, as a set of parts, and the listeners
// that receive it. The document's notice (DocumentChanges), the parameter
// editor's (EditorChanges) and the curve view's are all sent through
// Listeners: each listener is told once per notice, in the order they
// subscribed; a subscription's number ends it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace roz {

// The parts one notice names: Part is an enumeration of single bits, Self
// the set's own class (which may add questions of its own).
template <class Part, class Self>
class PartSet {
  public:
    using Bits = std::underlying_type_t<Part>;
    constexpr PartSet() = default;
    constexpr PartSet(Part part) : bits_(static_cast<Bits>(part)) {}

    constexpr bool Has(Part part) const { return (bits_ & static_cast<Bits>(part)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Self operator|(Self other) const {
        Self sum;
        sum.bits_ = static_cast<Bits>(bits_ | other.bits_);
        return sum;
    }
    constexpr bool operator==(const PartSet&) const = default;

  private:
    Bits bits_ = 0;
};

template <class Notice>
class Listeners {
  public:
    using Listener = std::function<void(const Notice&)>;

    // The subscription's number, for Unsubscribe.
    int Subscribe(Listener listener) {
        listeners_.emplace_back(next_, std::move(listener));
        return next_++;
    }
    void Unsubscribe(int subscription) {
        std::erase_if(listeners_, [subscription](const auto& l) { return l.first == subscription; });
    }
    void Notify(const Notice& notice) const {
        for (const auto& [subscription, listener] : listeners_)
            listener(notice);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

}  // namespace roz
