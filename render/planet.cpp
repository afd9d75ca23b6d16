/*
 * Draws one planet alone, then sends any batched small planets at once.
 */
#include "render/planet_pen.h"

void draw_planet(Star *star, const Vec3 &v, int side)
{
    const PlanetPen pen = planet_pen(side);
    draw_planet(pen, star, v);
    flush_planets(pen);
}
