#pragma once

#include <QToolBar>

#include <functional>
#include <vector>

class QToolButton;

// One button of a toolbar: a command, or a separator when `id` is 0.
struct BotonBarra {
    int id = 0;
    int imagenUsuario = -1;  // index into the user images; -1: the command's own picture

    bool operator==(const BotonBarra&) const = default;
};

// The buttons of the toolbar "Estándar" as the program ships them.
std::vector<BotonBarra> botonesEstandar();

// Text form for the settings: "57600,0,32771@2" (id, or id@user image).
QString botonesATexto(const std::vector<BotonBarra>& botones);
std::vector<BotonBarra> botonesDeTexto(const QString& texto);

// A toolbar whose buttons the user can rearrange: Alt+drag moves a button
// within or between toolbars, or removes it when dropped elsewhere; while the
// customization dialog is open a plain drag does the same.
class CBarraHerramientas : public QToolBar {
    Q_OBJECT

public:
    // Prepares the action of a button: text, picture, tips.
    using Preparador = std::function<void(QAction*, const BotonBarra&)>;

    CBarraHerramientas(int id, const QString& titulo, Preparador preparar, QWidget* parent = nullptr);

    int id() const;

    const std::vector<BotonBarra>& botones() const;
    void asignarBotones(std::vector<BotonBarra> botones);
    // `posicion` past the end appends.
    void insertarBoton(std::size_t posicion, const BotonBarra& boton);
    void quitarBoton(std::size_t posicion);
    void moverBoton(std::size_t desde, std::size_t hasta);
    void asignarImagenUsuario(std::size_t posicion, int imagen);

    // The action of the button at `posicion`, for tests and the dialog.
    QAction* accionBoton(std::size_t posicion) const;

    // The drop-down at the end of the toolbar with "Personalizar..." (command 126).
    void agregarBotonPersonalizar(const QString& texto, int comando);
    bool tieneBotonPersonalizar() const;

    // Rebuilds the buttons' actions (after the look or the user images change).
    void reconstruir();

    static void asignarModoPersonalizacion(bool activo);
    static bool modoPersonalizacion();

signals:
    void comandoElegido(int id);
    void botonesCambiados();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    std::size_t posicionEn(const QPoint& punto) const;
    void arrastrar(std::size_t posicion);

    int identificador;
    Preparador preparar;
    std::vector<BotonBarra> listaBotones;
    std::vector<QAction*> acciones;
    QAction* accionPersonalizar = nullptr;
    QToolButton* botonPersonalizar = nullptr;
    QPoint inicioArrastre;
    QAction* accionPulsada = nullptr;
    bool movidoDentro = false;
};

// Mime types of what is dragged onto toolbars.
inline constexpr char mimeBotonBarra[] = "application/x-vaporel-boton";
inline constexpr char mimeComando[] = "application/x-vaporel-comando";
