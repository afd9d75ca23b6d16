#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The smallest filled circle whose inside is mapped as painted for certain.
inline constexpr int kCoveringSize = 12;

// The pixels of a width x height drawable painted for certain, a bit each,
// for the frame record's walk back through a frame
// (render/frame_record_thinning.cpp).
// Rows covered from end to end are only marked. The storage is the caller's,
// kept from frame to frame.
class CoverMap {
public:
    CoverMap(std::vector<std::uint64_t> &bits, std::vector<std::uint8_t> &full, int width, int height)
        : bits_(bits), full_(full), width_(width), height_(height), words_((width + 63) / 64)
    {
        const auto rows = static_cast<std::size_t>(height > 0 ? height : 0);
        bits_.assign(static_cast<std::size_t>(words_) * rows, 0);
        full_.assign(rows, 0);
    }

    // Every pixel of the drawable: whatever comes before is hidden.
    bool all() const { return fullRows_ == height_; }

    // Every pixel of the box (inclusive) that lies on the drawable is covered.
    bool covers(long x0, long y0, long x1, long y1) const
    {
        x0 = std::max(x0, 0L);
        y0 = std::max(y0, 0L);
        x1 = std::min(x1, static_cast<long>(width_) - 1);
        y1 = std::min(y1, static_cast<long>(height_) - 1);
        for (long y = y0; y <= y1 && x0 <= x1; ++y)
            if (!full_[static_cast<std::size_t>(y)] &&
                !row_covers(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)))
                return false;
        return true;
    }

    // Pixels from..to of row y.
    void cover_row(int y, long from, long to)
    {
        if (y < 0 || y >= height_ || full_[static_cast<std::size_t>(y)])
            return;
        from = std::max(from, 0L);
        to = std::min(to, static_cast<long>(width_) - 1);
        if (from > to)
            return;
        if (from == 0 && to == width_ - 1) {  // a clear or a planet round the viewer
            full_[static_cast<std::size_t>(y)] = 1;
            ++fullRows_;
            return;
        }
        std::uint64_t *row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
        const int a = static_cast<int>(from), b = static_cast<int>(to);
        bool filled = true;  // every word touched is now full
        for (int w = a >> 6; w <= b >> 6; ++w) {
            row[w] |= mask(w, a, b);
            filled = filled && row[w] == mask(w, 0, width_ - 1);
        }
        if (filled && row_covers(y, 0, width_ - 1)) {
            full_[static_cast<std::size_t>(y)] = 1;
            ++fullRows_;
        }
    }

private:
    // The bits of word w that lie between pixels a and b.
    static std::uint64_t mask(int w, int a, int b)
    {
        const int lo = std::max(a - w * 64, 0), hi = std::min(b - w * 64, 63);
        const std::uint64_t upTo = hi == 63 ? ~0ULL : (1ULL << (hi + 1)) - 1;
        return upTo & ~((1ULL << lo) - 1);
    }

    bool row_covers(int y, int a, int b) const
    {
        const std::uint64_t *row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
        for (int w = a >> 6; w <= b >> 6; ++w) {
            const std::uint64_t m = mask(w, a, b);
            if ((row[w] & m) != m)
                return false;
        }
        return true;
    }

    std::vector<std::uint64_t> &bits_;
    std::vector<std::uint8_t> &full_;  // rows covered from end to end
    int width_, height_, words_;
    int fullRows_ = 0;
};
