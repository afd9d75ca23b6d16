/*
 * Places held labels without overlap on a bitmap of the pixmap, one bit per pixel, in 64-bit words
 * per row. draw_held_labels collects each held label's ink box and resets the field. place_labels
 * then takes the reserved boxes first and lets labels claim their boxes from the last held to the
 * first, so a nearer label wins over a farther one it overlaps. Kept labels are drawn in their
 * original order, and the queue is emptied.
 */
#include "render/declutter.h"

#include <algorithm>

namespace {

// The bits of word w that lie between pixels a and b of a row.
std::uint64_t row_mask(int w, int a, int b)
{
    // Example: w = 1, a = 70, b = 130 give lo = 6 and hi = 63, which are bits 6 to 63 of the word,
    // pixels 70 to 127.
    const int lo = std::max(a - w * 64, 0), hi = std::min(b - w * 64, 63);
    const std::uint64_t upTo = hi == 63 ? ~0ULL : (1ULL << (hi + 1)) - 1;
    return upTo & ~((1ULL << lo) - 1);
}

// The box cut to the pixmap; false when nothing of it is on it.
bool clip(const LabelField &field, const PixelBox &box, PixelBox &out)
{
    out = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, field.width - 1),
           std::min(box.y1, field.height - 1)};
    return out.x0 <= out.x1 && out.y0 <= out.y1;
}

std::uint64_t *row(LabelField &field, int y)
{
    return &field.bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(field.words)];
}

}  // namespace

void reserve_box(ReservedBoxes &reserved, const PixelBox &box)
{
    // A negative count or a full array drops the box instead of writing outside the array.
    if (reserved.count >= 0 && reserved.count < kMaxReservedBoxes)
        reserved.boxes[reserved.count++] = box;
}

void reserve_rectangle(ReservedBoxes &reserved, const XRectangle &r)
{
    // Width and height are unsigned; a zero one would give an inverted box, so it is skipped.
    if (r.width > 0 && r.height > 0)
        reserve_box(reserved, {r.x, r.y, r.x + r.width - 1, r.y + r.height - 1});
}

void label_field_reset(LabelField &field, int width, int height)
{
    field.width = std::max(width, 0);
    field.height = std::max(height, 0);
    field.words = (field.width + 63) / 64;
    field.bits.assign(static_cast<std::size_t>(field.words) * static_cast<std::size_t>(field.height), 0);
}

bool label_field_claim(LabelField &field, const PixelBox &box)
{
    PixelBox c;
    if (!clip(field, box, c))
        return true;  // wholly off the pixmap: it covers nothing
    for (int y = c.y0; y <= c.y1; ++y) {
        const std::uint64_t *r = row(field, y);
        for (int w = c.x0 >> 6; w <= c.x1 >> 6; ++w)
            if ((r[w] & row_mask(w, c.x0, c.x1)) != 0)
                return false;
    }
    // Reached only after the whole box is checked free, so a claim takes either every pixel or
    // none.
    label_field_take(field, box);
    return true;
}

void label_field_take(LabelField &field, const PixelBox &box)
{
    PixelBox c;
    if (!clip(field, box, c))
        return;
    for (int y = c.y0; y <= c.y1; ++y) {
        std::uint64_t *r = row(field, y);
        for (int w = c.x0 >> 6; w <= c.x1 >> 6; ++w)
            r[w] |= row_mask(w, c.x0, c.x1);
    }
}

void place_labels(const PixelBox *boxes, std::size_t count, const ReservedBoxes &reserved, LabelField &field,
                  std::vector<char> &kept)
{
    for (int i = 0; i < reserved.count && i < kMaxReservedBoxes; ++i)
        label_field_take(field, reserved.boxes[i]);
    // Sized to count, matching the boxes index for index, as draw_held_labels reads it by the held
    // label's index.
    kept.assign(count, 0);
    for (std::size_t i = count; i-- > 0;)
        kept[i] = label_field_claim(field, boxes[i]) ? 1 : 0;
}

void draw_held_labels(LabelQueue &queue, Canvas &canvas, const ReservedBoxes &reserved, int width, int height)
{
    queue.boxes.clear();
    for (const HeldLabel &label : queue.held)
        queue.boxes.push_back(label.ink);
    label_field_reset(queue.field, width, height);
    place_labels(queue.boxes.data(), queue.boxes.size(), reserved, queue.field, queue.kept);
    for (std::size_t i = 0; i < queue.held.size(); ++i) {
        if (queue.kept[i] == 0)
            continue;
        const HeldLabel &label = queue.held[i];
        // Measured again: a text's drawn form lasts only until the next one.
        const FontText text = canvas.text_form(label.font, label.name, label.length);
        canvas.draw_text_within(label.gc, label.x, label.y, text, label.ink);
    }
    queue.held.clear();
}
