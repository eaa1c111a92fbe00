/*
 * Maps the values of a path to indices in one flat row and back. The constructor works out where
 * each quantity's block begins; Position, Key and the inline position methods all rely on those
 * offsets, so a change to the order within the row must be made in all of them together. Position
 * checks a key before it calls an inline method, whereas Key inverts the arithmetic by division
 * and remainder and checks nothing.
 */
#include "simulation_layout.h"

namespace roz {

std::string_view PathQuantityName(PathQuantity quantity) {
    switch (quantity) {
        case PathQuantity::Population:
            return "population";
        case PathQuantity::OldDependency:
            return "old_dependency";
        case PathQuantity::MedianAge:
            return "median_age";
        case PathQuantity::Tfr:
            return "tfr";
        case PathQuantity::E0:
            return "e0";
        case PathQuantity::NetMigration:
            return "net_migration";
    }
    return "";
}

std::string_view SexName(int sex) {
    return sex == 0 ? "male" : sex == 1 ? "female" : "all";
}

// With S = 2, P = 3 and A = 4 there are 3 slots, 4 times and 3 periods. The population block takes
// 3·3·4 + 2·4·4 = 68 values, the later blocks begin at 68, 80, 92, 101 and 119, and the size is
// 128.
PathLayout::PathLayout(const Dimensions& d)
    : d_(d),
      slots_(std::size_t(d.S > 0 ? d.S : 0) + 1),
      times_(std::size_t(d.P >= 0 ? d.P + 1 : 0)),
      periods_(std::size_t(d.P > 0 ? d.P : 0)) {
    const std::size_t ages = std::size_t(d.A > 0 ? d.A : 0);
    population_ = 0;
    oldDependency_ = population_ + slots_ * 3 * times_ + 2 * ages * times_;
    medianAge_ = oldDependency_ + slots_ * times_;
    tfr_ = medianAge_ + slots_ * times_;
    e0_ = tfr_ + slots_ * periods_;
    netMigration_ = e0_ + slots_ * 2 * periods_;
    size_ = netMigration_ + slots_ * periods_;
}

std::size_t PathLayout::Position(const PathValueKey& key) const {
    const bool stateOk = key.State == kWholePopulation || (key.State >= 0 && key.State < d_.S);
    const bool period = IsPeriodQuantity(key.Quantity);
    const std::size_t count = period ? periods_ : times_;
    // size_ is one past the last position, so it can mark a key that names no value. Time may
    // reach P for time points but P − 1 for periods.
    if (!stateOk || key.Time < 0 || std::size_t(key.Time) >= count)
        return size_;
    if (key.Age != kAllAges && key.Quantity != PathQuantity::Population)
        return size_;
    switch (key.Quantity) {
        case PathQuantity::Population:
            if (key.Sex < 0 || key.Sex > kBothSexes)
                return size_;
            if (key.Age == kAllAges)
                return Population(key.State, key.Sex, key.Time);
            // Age groups are stored for the whole population alone, and for males and females but
            // not for both together.
            if (key.State != kWholePopulation || key.Sex == kBothSexes || key.Age < 0 || key.Age >= d_.A)
                return size_;
            return Pyramid(key.Sex, key.Age, key.Time);
        case PathQuantity::OldDependency:
            return key.Sex == kBothSexes ? OldDependency(key.State, key.Time) : size_;
        case PathQuantity::MedianAge:
            return key.Sex == kBothSexes ? MedianAge(key.State, key.Time) : size_;
        case PathQuantity::Tfr:
            return key.Sex == kBothSexes ? Tfr(key.State, key.Time) : size_;
        case PathQuantity::E0:
            return key.Sex == 0 || key.Sex == 1 ? E0(key.State, key.Sex, key.Time) : size_;
        case PathQuantity::NetMigration:
            return key.Sex == kBothSexes ? NetMigration(key.State, key.Time) : size_;
    }
    return size_;
}

// Needs a position below Size(); without periods, a larger one would end in a division by 0.
PathValueKey PathLayout::Key(std::size_t position) const {
    PathValueKey key;
    auto stateOf = [&](std::size_t slot) { return slot + 1 == slots_ ? kWholePopulation : int(slot); };
    if (position < oldDependency_) {
        key.Quantity = PathQuantity::Population;
        // With 2 states and 4 times this is 24. Position 17 lies below it and gives state 17 / 12
        // = 1, sex 17 / 4 % 3 = 1 and time 17 % 4 = 1.
        const std::size_t statesEnd = (slots_ - 1) * 3 * times_;
        if (position < statesEnd) {
            key.State = int(position / (3 * times_));
            key.Sex = int(position / times_ % 3);
            key.Time = int(position % times_);
            return key;
        }
        std::size_t rest = position - statesEnd;
        // With 4 times and A = 4 a block has 20 values. Position 59 leaves a rest of 35, so sex 1;
        // then 15 remains, so age (15 − 4) / 4 = 2 and time 3.
        const std::size_t sexBlock = times_ + std::size_t(d_.A) * times_;
        key.State = kWholePopulation;
        key.Sex = int(rest / sexBlock);
        rest %= sexBlock;
        if (key.Sex < 2 && rest >= times_)
            key.Age = int((rest - times_) / times_);
        key.Time = int(rest % times_);
        return key;
    }
    auto timeBlock = [&](PathQuantity quantity, std::size_t offset, std::size_t count) {
        key.Quantity = quantity;
        key.State = stateOf(offset / count);
        key.Time = int(offset % count);
    };
    if (position < medianAge_) {
        timeBlock(PathQuantity::OldDependency, position - oldDependency_, times_);
    } else if (position < tfr_) {
        timeBlock(PathQuantity::MedianAge, position - medianAge_, times_);
    } else if (position < e0_) {
        timeBlock(PathQuantity::Tfr, position - tfr_, periods_);
    } else if (position < netMigration_) {
        const std::size_t offset = position - e0_;
        key.Quantity = PathQuantity::E0;
        key.State = stateOf(offset / (2 * periods_));
        key.Sex = int(offset / periods_ % 2);
        key.Time = int(offset % periods_);
    } else {
        timeBlock(PathQuantity::NetMigration, position - netMigration_, periods_);
    }
    return key;
}

}  // namespace roz
