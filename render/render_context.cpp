/*
 * Defines renderContext, the program's single global RenderContext.
 */
#include "render/render_context.h"

RenderContext renderContext;
