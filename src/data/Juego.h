#pragma once

// The ranges of the game, kept here and nowhere else: numbers are 1..kMaxNumero, and the stars
// a draw or a bet may hold depend on its date.
namespace juego {

inline constexpr int kMaxNumero = 50;

// Stars were drawn from 1..11 until the game took a twelfth star with the draw of Tuesday
// 27 September 2016 (the stored day number below). The draws of before 10 May 2011, which
// only went up to star 9, have always been taken as part of the first range.
inline constexpr int kEstrellasAntiguas = 11;
inline constexpr double kDiaDoceEstrellas = 42640;  // 27/09/2016
// The highest star of any date: the size of every per-star table.
inline constexpr int kTopeEstrellas = 12;

// The highest star of the game played on day `dia` (a stored day number, which may carry a
// time of day). A date that is not a number belongs to no later game than the first.
inline constexpr int estrellaMaxima(double dia) {
    return dia >= kDiaDoceEstrellas ? kTopeEstrellas : kEstrellasAntiguas;
}

// The first day on which star `e` (1..kTopeEstrellas) can be drawn or played; 0 for the stars
// every date has.
inline constexpr double primerDiaDeEstrella(int e) {
    return e > kEstrellasAntiguas ? kDiaDoceEstrellas : 0;
}

// C(a, b), the ways to choose b things out of a; 0 when b < 0 or b > a. A multiple bet of N
// numbers and S stars holds binomial(N, 5) x binomial(S, 2) simple bets.
inline constexpr long long binomial(int a, int b) {
    if (b < 0 || a < 0 || b > a) {
        return 0;
    }
    long long r = 1;
    for (int i = 1; i <= b; ++i) {
        r = r * (a - b + i) / i;
    }
    return r;
}

inline constexpr bool numeroValido(int n) {
    return n >= 1 && n <= kMaxNumero;
}
inline constexpr bool estrellaValida(int e, double dia) {
    return e >= 1 && e <= estrellaMaxima(dia);
}

}  // namespace juego
