#pragma once

#include "render/children_order.h"
#include "render/context.h"
#include "render/declutter.h"
#include "render/planet_batch.h"

// The scene's working records, owned by whoever draws it (the widget holds
// one for its whole life): the render context of the frame being drawn, the
// stack of child lists of nested galaxies, and the small planets gathered
// for sending together, and the labels held back for their places.
struct Scene {
    RenderContext context;
    ChildStack children;
    PlanetBatch planets;
    LabelQueue labels;
};

// A scene with empty records; null when there is no memory for it.
Scene *scene_create();
// Frees the scene and its storage; null is allowed.
void scene_destroy(Scene *scene);
