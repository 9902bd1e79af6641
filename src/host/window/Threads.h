#pragma once

namespace host {

/// Lowers the priority of the calling thread, and so of the threads that it starts, below that of the
/// threads that draw: for long work that a frame must never wait for. The drawing threads still leave it
/// a share, so it ends while the player plays.
void yieldToDrawing();

}  // namespace host
