/*
 * Reads the percent and seed boxes and seeds the random generator from the result.
 */
#include "commands/GenerateInputs.h"

#include <ctime>

#include "model/Random.h"
#include "model/TextNumber.h"

namespace {

constexpr int kBoxBuffer = 12;
constexpr int kDefaultPercent = 50;

}  // namespace

int ClockSeconds()
{
    // The unsigned step keeps the low 32 bits: 4294967301 seconds gives 5.
    return static_cast<int>(static_cast<unsigned int>(std::time(nullptr)));
}

GenerateInputs ReadGenerateInputs(DialogControls& dialog)
{
    GenerateInputs inputs;
    inputs.percent = IntOrDefault(dialog.Percent().GetLine(kBoxBuffer), kDefaultPercent);
    const std::string seedText = dialog.Seed().GetLine(kBoxBuffer);
    // Only a leading blank asks for the clock: " 42" is a clock seed, while
    // "\t42" and "42" are the seed 42.
    const bool leadingBlank = !seedText.empty() && seedText[0] == ' ';
    const bool typed = ScanInt(seedText, inputs.seed);
    inputs.seedFromClock = leadingBlank || !typed;
    // Drops whatever ScanInt stored, so " 42" leaves seed 0.
    if (inputs.seedFromClock)
        inputs.seed = 0;
    return inputs;
}

int StartRandom(const GenerateInputs& inputs)
{
    if (!inputs.seedFromClock) {
        SeedRandom(static_cast<unsigned int>(inputs.seed));
        return inputs.seed;
    }
    SeedRandom(static_cast<unsigned int>(ClockSeconds()));
    // A second reading, which can be one higher than the value given to SeedRandom if the clock
    // ticks in between.
    return ClockSeconds();
}
