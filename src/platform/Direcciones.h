#pragma once

// Every address the program talks to or hands to the desktop.
namespace direcciones {

inline constexpr char kHostOperador[] = "loteriasyapuestas.es";         // H
inline constexpr char kHostOperadorWww[] = "www.loteriasyapuestas.es";  // W
inline constexpr int kPuertoOperador = 80;

inline constexpr char kWebPrograma[] = "https://brindel.es/";
// The web address printed on the tickets (in capitals on plain paper).
inline constexpr char kWebImpresa[] = "www.brindel.es";
inline constexpr char kTienda[] = "https://brindel.es/tienda.html";
inline constexpr char kNoticias[] = "https://brindel.es/noticias/einforme.dat";
inline constexpr char kCorreoSoporte[] = "soporte@brindel.es";
inline constexpr char kLectorPdf[] = "https://www.pdfreaders.org/";

}  // namespace direcciones
