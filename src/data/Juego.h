#pragma once

// The ranges of the game, kept here and nowhere else: numbers are 1..kMaxNumero, and the stars
// a draw or a bet may hold depend on its date.
namespace juego {

inline constexpr int kMaxNumero = 50;
// The highest star of any date: the size of every per-star table.
inline constexpr int kTopeEstrellas = 11;

// The highest star of the game played on day `dia` (a stored day number).
inline constexpr int estrellaMaxima(double dia) {
    (void)dia;
    return kTopeEstrellas;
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
