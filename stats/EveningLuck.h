// SPDX-License-Identifier: MIT
#pragma once
// How lucky an evening was: the successes among its rolls against the sum of
// the rolls' exact chances, and where that count lies in its own exact
// distribution. The rolls differ in their chances, so the count of successes
// is Poisson-binomial; its distribution comes from a dynamic programme over
// the rolls, each taking the distribution of the rolls before it one step on
// (no approximation).
//
// The figures, for S successes and the count X of another evening with the
// same chances:
// - Luckier = P(X < S) + P(X = S) / 2, the share of such evenings that went
//   worse, an equal one counting half (the mid-p convention). An evening
//   exactly at its expectation reads as about half, and an evening of
//   certain outcomes (every chance 0 or 1) as exactly half. "A luckier
//   evening than about 9 in 10" is Luckier near 0.9.
// - PValue = 2 * min(Luckier, 1 - Luckier), at most 1: the two-sided mid-p
//   value, how often an evening at least as far out, on either side, comes
//   by chance alone; the question "was that luck?" has no side chosen
//   beforehand.
// The three masses below, at and above S are computed each on its own, so
// that a tail far out keeps its digits rather than being 1 minus the rest.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vorlane
{

// The roll history's bound, and so the most rolls the luck is taken over.
inline constexpr std::size_t kLuckMaximumRolls = 10'000;
// Fewer rolls than this are too few to say anything of luck.
inline constexpr std::size_t kLuckMinimumRolls = 10;

struct TLuckRoll
{
    double Chance = 0; // of success, 0 to 1: ExactChance(Pool).Value()
    bool Success = false;
};

struct TEveningLuck
{
    std::size_t Rolls = 0;
    std::int64_t Successes = 0;
    double Expected = 0; // the sum of the chances
    double Below = 0;    // P(X < Successes)
    double At = 1;       // P(X = Successes)
    double Above = 0;    // P(X > Successes)

    // Under kLuckMinimumRolls the window says so, with Rolls, instead of a figure.
    bool TooFew() const noexcept { return Rolls < kLuckMinimumRolls; }
    double Luckier() const noexcept { return Below + At / 2; }
    double PValue() const noexcept;
};

// P(X = k) for k = 0 .. Chances.size(), each chance 0 to 1
// (std::invalid_argument otherwise): one step of the programme per roll,
// O(n^2) in all.
std::vector<double> SuccessCountDistribution(std::span<const double> Chances);

// The luck of the rolls, worked out from nothing: O(n^2) (BM_LuckRecompute).
TEveningLuck EveningLuckOf(std::span<const TLuckRoll> Rolls);

// A share said as "about Count in Of": the fewest of 10, 100, ... 1,000,000
// at which it rounds to neither none nor all (0.9 is 9 in 10, 0.97 is 97 in
// 100, 0.5 is 5 in 10); beyond a millionth from either end, 1 or 999,999 in
// 1,000,000. Share 0 to 1.
struct TAboutOutOf
{
    std::int64_t Count = 0;
    std::int64_t Of = 10;

    friend bool operator==(const TAboutOutOf&, const TAboutOutOf&) = default;
};
TAboutOutOf AboutOutOf(double Share);

// The luck of a history that gains its newest roll and loses its oldest,
// followed a roll at a time at a fraction of a recompute. The rolls are
// kept as two runs, older and newer (a queue made of two stacks):
// - Add extends the distribution of the newer run by one step: O(newer).
// - DropOldest needs the distribution of the older run without its first
//   roll; a step cannot be undone stably (dividing out a chance near 1/2
//   amplifies rounding without bound), so it is taken forward again from
//   the nearest of the checkpoints kept every sqrt(older) rolls: at most
//   sqrt(older) steps, O(older^1.5), about half of that on average. When the
//   older run is used up, the newer one becomes the older and its
//   checkpoints are made in one pass, O(n^2 / 2), once every n drops.
// - Luck combines the two runs' distributions at the count of successes:
//   O(n).
// The checkpoints hold about n^1.5 / 2 figures at the hand-over (4 MB at
// 10,000 rolls), and are freed as the drops pass them.
class TLuckTally
{
public:
    // Chance 0 to 1 (std::invalid_argument otherwise); std::length_error once
    // kLuckMaximumRolls are held.
    void Add(TLuckRoll Roll);
    // std::out_of_range when nothing is held.
    void DropOldest();
    void Clear();

    std::size_t Size() const noexcept { return FOld.size() - FOldFront + FNew.size(); }
    TEveningLuck Luck() const;

private:
    void HandOver();
    void TakeOldestRunOn();

    std::vector<TLuckRoll> FOld; // held from FOldFront on
    std::size_t FOldFront = 0;
    std::size_t FSpacing = 1;                      // between checkpoints
    std::vector<std::vector<double>> FCheckpoints; // [c]: of FOld[c * FSpacing ..]
    std::vector<double> FOldCounts{1.0};           // of FOld[FOldFront ..]
    std::vector<TLuckRoll> FNew;
    std::vector<double> FNewCounts{1.0};
    std::vector<double> FScratch;
    std::int64_t FSuccesses = 0;
    double FExpected = 0;
};

} // namespace vorlane
