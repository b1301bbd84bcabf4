/*
 * Keeps a body in the physics world's list while it is enabled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Engine.h"

namespace engine {

void Rigidbody2D::OnEnable() { engine().physics.Register(this); }
void Rigidbody2D::OnDisable() { engine().physics.Unregister(this); }

}  // namespace engine
