/*
 * Builds the tab over the shared state and services and creates the child widget handed out as the
 * totals box.
 */
#include "penas/GestorTab.h"

GestorTab::GestorTab(AppState& state, Services services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), sumaBox_(new QWidget(this)) {}

void GestorTab::listapenas(int) {}
void GestorTab::creaPenaNueva() {}
void GestorTab::cierraVentanas() {}
