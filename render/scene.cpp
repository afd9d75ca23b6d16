/*
 * Allocates and frees a Scene, freeing its child stack before the scene itself.
 */
#include "render/scene.h"

#include <new>

Scene *scene_create()
{
    return new (std::nothrow) Scene{};
}

void scene_destroy(Scene *scene)
{
    if (scene == nullptr)
        return;
    free_child_stack(scene->children);
    delete scene;
}
