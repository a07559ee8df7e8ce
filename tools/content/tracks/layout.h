#pragma once

#include "game/legacy/track/piece_chooser.h"
#include "tools/content/tracks/course.h"

namespace content::tracks {

using Track = std::vector<GameElement::Piece>;

/// Where each piece begins, and then where the last one ends.
std::vector<Spot> LayOut(const Course& course, const Track& track);

/// Whether the road comes within its own width of itself anywhere but on a loop's bridge.
bool CrossesItself(const Course& course, const Track& track);

/// The track of that number, from 1, by the course's stages and seed. Nothing when those rules lead
/// to no track that keeps clear of itself.
std::optional<Track> PlanTrack(const Course& course, int number);

}  // namespace content::tracks
