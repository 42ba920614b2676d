#pragma once

// Keeps a test's files apart from the learner's: the data folders are Qt's
// test folders (QStandardPaths' test mode), and the settings are in a folder
// of the test process alone, which the programs it starts inherit
// (ZIMBO_TEST_SETTINGS), so that tests run side by side never change one
// another's "Keep my progress". Call it before any QSettings is made: from a
// Q_CONSTRUCTOR_FUNCTION or at the start of main().
void keepTestFilesApart();
