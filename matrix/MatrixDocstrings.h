#ifndef VEXEL_MATRIXDOCSTRINGS_H
#define VEXEL_MATRIXDOCSTRINGS_H

// The long docstrings of the matrix classes.

namespace Vexel {

#define VEXEL_EXTRACT_AND_REMOVE_DOC                                                           \
    "M.extractAndRemoveScalingAndShear(scl, shr, [exc]) -- extracts the scaling component of M into scl and the "   \
    "shearing component of M into shr.  Also removes the scaling and shearing components from M.  Returns 1 unless " \
    "the scaling component is nearly 0, in which case 0 is returned. If optional arg. exc == 1, then if the scaling " \
    "component is nearly 0, then MathExc is thrown."

inline constexpr const char* extractAndRemoveScalingAndShear33Doc = VEXEL_EXTRACT_AND_REMOVE_DOC " ";
inline constexpr const char* extractAndRemoveScalingAndShear44Doc = VEXEL_EXTRACT_AND_REMOVE_DOC;

#undef VEXEL_EXTRACT_AND_REMOVE_DOC

inline constexpr const char* extractSHRTDoc =
    "M.extractSHRT(Vs, Vh, Vr, Vt, [exc]) -- extracts the scaling component of M into Vs, the shearing component of "
    "M in Vh (as XY, XZ, YZ shear factors), the rotation of M into Vr (as Euler angles in the order XYZ), and the "
    "translaation of M into Vt. If optional arg. exc == 1, then if the scaling component is nearly 0, then MathExc "
    "is thrown. ";

#define VEXEL_SVD_DOC(last)                                                                   \
    "Decomposes the matrix using the singular value decomposition (SVD) into three\n"          \
    "matrices U, S, and V which have the following properties: \n"                             \
    "  1. U and V are both orthonormal matrices, \n"                                           \
    "  2. S is the diagonal matrix of singular values, \n"                                     \
    "  3. U * S * V.transposed() gives back the original matrix.\n"                            \
    "The result is returned as a tuple [U, S, V].  Note that since S is diagonal we\n"         \
    "don't need to return the entire matrix, so we return it as a three-vector.  \n"           \
    "\n"                                                                                       \
    "The 'forcePositiveDeterminant' argument can be used to force the U and V^T to\n"          \
    "have positive determinant (that is, to be proper rotation matrices); if\n"                \
    "forcePositiveDeterminant is False, then the singular values are guaranteed to\n"          \
    "be nonnegative but the U and V matrices might contain negative scale along one\n"         \
    "of the axes; if forcePositiveDeterminant is True, then U and V cannot contain\n"          \
    "negative scale but S[" last "] might be negative.  \n"                                    \
    "\n"                                                                                       \
    "Our SVD implementation uses two-sided Jacobi rotations to iteratively\n"                  \
    "diagonalize the matrix, which should be quite robust and significantly faster\n"          \
    "than the more general SVD solver in LAPACK.  \n"

#define VEXEL_EIGEN_DOC(identity)                                                             \
    "Decomposes the matrix A using a symmetric eigensolver into matrices Q and S \n"           \
    "which have the following properties: \n"                                                  \
    "  1. Q is the orthonormal matrix of eigenvectors, \n"                                     \
    "  2. S is the diagonal matrix of eigenvalues, \n"                                         \
    "  3. " identity " gives back the original matrix.\n"                                      \
    "\n"                                                                                       \
    "IMPORTANT: It is vital that the passed-in matrix be symmetric, or the result \n"          \
    "won't make any sense.  This function will return an error if passed an \n"                \
    "unsymmetric matrix.\n"                                                                    \
    "\n"                                                                                       \
    "The result is returned as a tuple [Q, S].  Note that since S is diagonal \n"              \
    "we don't need to return the entire matrix, so we return it as a three-vector. \n"         \
    "\n"                                                                                       \
    "Our eigensolver implementation uses one-sided Jacobi rotations to iteratively \n"         \
    "diagonalize the matrix, which should be quite robust and significantly faster \n"         \
    "than the more general symmetric eigenvalue solver in LAPACK.  \n"

inline constexpr const char* svd33Doc = VEXEL_SVD_DOC("2");
inline constexpr const char* svd44Doc = VEXEL_SVD_DOC("3");
inline constexpr const char* eigen33Doc = VEXEL_EIGEN_DOC("Q * S * Q.transposed()");
inline constexpr const char* eigen44Doc = VEXEL_EIGEN_DOC("Q.transposed() * S * Q");

#undef VEXEL_SVD_DOC
#undef VEXEL_EIGEN_DOC

} // namespace Vexel

#endif
