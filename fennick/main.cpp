#include <filesystem>

#include "fennick/fennick_run.h"

int main() { return dravik::fennick::Run(std::filesystem::current_path()); }
