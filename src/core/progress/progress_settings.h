#pragma once

// The learner's choice whether the program keeps their progress, kept in
// QSettings (ticked unless the learner unticks it). With it off the program
// opens no progress file and keeps nothing.
bool keepProgress();
void setKeepProgress(bool keep);
