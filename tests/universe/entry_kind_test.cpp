/*
 * Table tests for entry classification and readability. The first test checks which file types
 * classify_entry shows and as what kind, with plain files hidden in the root. The second checks
 * that readability comes from the others bits or, failing those, the owner bits. Group bits never
 * count, and being root gives no exception.
 */
#include <gtest/gtest.h>

#include "universe/entry_kind.h"

namespace {

TEST(EntryKind, SingleModeBitsDecide)
{
    struct Case {
        mode_t mode;
        bool inRoot;
        bool shown;
        StarKind kind;
    };
    const Case cases[] = {
        {0120777, false, true, STAR_WORMHOLE}, {0120777, true, true, STAR_WORMHOLE},
        {0040755, false, true, STAR_GALAXY},   {0040755, true, true, STAR_GALAXY},
        {0140755, false, true, STAR_GALAXY},                                         // socket
        {0060660, false, true, STAR_GALAXY},                                         // block device
        {0100644, false, true, STAR_PLANET},   {0100644, true, false, STAR_PLANET},  // the root shows no plain files
        {0020666, false, false, STAR_PLANET},                                        // character device
        {0010644, false, false, STAR_PLANET},                                        // FIFO
    };
    for (const Case &c : cases) {
        // Modes are printed in octal, matching the table.
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << (c.inRoot ? " in root" : ""));
        // kind starts out of range, so a shown case that leaves it unset fails. The kind is
        // compared only for shown entries.
        StarKind kind = static_cast<StarKind>(-1);
        EXPECT_EQ(classify_entry(c.mode, c.inRoot, kind), c.shown);
        if (c.shown) {
            EXPECT_EQ(kind, c.kind);
        }
    }
}

TEST(EntryKind, ReadableByOthersThenOwnerNeverGroup)
{
    constexpr uid_t me = 1000, other = 12345, root = 0;
    struct Case {
        mode_t mode;
        uid_t owner, user;
        int planet, galaxy;
    };
    // A planet needs read permission and a galaxy needs read and search. 0004 for another user
    // gives 1, 0, and 0005 gives 1, 1. 0077 for its own owner gives 1, 1: the owner has no owner
    // bits, but the others bits still grant access.
    const Case cases[] = {
        {0004, other, me, 1, 0},  // a directory needs search too
        {0005, other, me, 1, 1},   {0001, other, me, 0, 0}, {0400, me, me, 1, 0},     {0500, me, me, 1, 1},
        {0500, other, me, 0, 0},   {0700, other, me, 0, 0}, {0040, me, me, 0, 0},      // group bits never count
        {0050, me, me, 0, 0},      {0077, me, me, 1, 1},    {0000, root, root, 0, 0},  // nor does being root
        {0500, other, root, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << std::dec << " owner " << c.owner << " user "
                                        << c.user);
        // Both functions get the same mode, owner and user, so each row checks the planet rule and
        // the galaxy rule side by side.
        EXPECT_EQ(planet_readable(c.mode, c.owner, c.user), c.planet);
        EXPECT_EQ(galaxy_readable(c.mode, c.owner, c.user), c.galaxy);
    }
}

}  // namespace
